// A page of the book, or something printed on one. Paper darkens as it turns edge-on.
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
#include "shaders/push"
uniform vec4 _Tint;
uniform float _Lift;  // keeps print in front of its paper, however that bends

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vUv = aUv0;
    // The higher off the table, the steeper: enough to set a leaf apart from the page beneath it.
    vColor = _Tint * vec4(vec3(1.0 - 0.16 * smoothstep(0.0, 0.7, world.z)), 1.0);
    gl_Position = Pushed(world + normalize(uCameraPosition - world) * _Lift);
}
#else
uniform sampler2D _MainTex;

void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
}
#endif
