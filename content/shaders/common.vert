layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aRegion;
layout(location = 3) in vec3 aTone;
layout(location = 4) in vec4 aColor;

uniform vec2 _ScreenSize;

out vec2 vUv;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vRegion;
flat out vec3 vTone;

void main() {
  vUv = aUv;
  vLocal = (aUv - aRegion.xy) / aRegion.zw;
  vColor = aColor;
  vRegion = aRegion;
  vTone = aTone;
  gl_Position = vec4(aPosition / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
