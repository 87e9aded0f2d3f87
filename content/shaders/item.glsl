// An accessory, on the character or in the item menu.
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
#include "shaders/push"
uniform vec4 _Color;
uniform vec4 _Tint;
uniform float _Transparency;  // 1 is opaque
uniform float _Bending;       // the ends of false lashes trail their middle

void main() {
    vec3 local = aPosition;
    local.y -= _Bending * local.x * local.x;
#ifdef SPINNING
    float turn = uTime * 6.0;
    local.xy = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * local.xy;
#endif
    vUv = aUv0;
    vColor = aColor * _Color * _Tint * vec4(1.0, 1.0, 1.0, _Transparency);
    gl_Position = Pushed((uModel * vec4(local, 1.0)).xyz);
}
#else
uniform sampler2D _MainTex;

void main() {
    fragColor = SharpTexture(_MainTex, vUv) * vColor;
}
#endif
