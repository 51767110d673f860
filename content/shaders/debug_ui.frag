uniform sampler2D _Font;
uniform vec4 _Clip;  // two corners, in the framebuffer's pixels

void main() {
  bool isInside = clamp(gl_FragCoord.xy, _Clip.xy, _Clip.zw) == gl_FragCoord.xy;
  fragColor = vColor * texture(_Font, vUv).a * float(isInside);
}
