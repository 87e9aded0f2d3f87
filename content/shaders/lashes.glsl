// The picture gives the lashes their shape, and the vertices their mascara.

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = aUv0.xy;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPosition.xyz, 1.0);
}
#endif

#ifdef FRAGMENT
#include "shaders/within-picture"

uniform sampler2D _MainTex;
uniform vec4 _Tint;

// Black lashes are lifted to the plum of the lash line.
const vec3 kDarkest = vec3(0.13, 0.07, 0.14);

void main() {
    fragColor = vec4(mix(kDarkest, vec3(1.0), vColor.rgb), SharpTexture(_MainTex, vUv).a * WithinPicture(vUv)) * _Tint;
}
#endif
