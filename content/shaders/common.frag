// Sprites and text alike. Nearly every pixel goes through here, often on a software rasteriser: keep it short.
void main() {
  vec4 color = clamp(texture(_Atlas, vUv) * vTone.x + vTone.y, 0.0, 1.0) * vColor;
  fragColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vTone.z), color.a);
}
