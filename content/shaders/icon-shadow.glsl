// The blob under an icon, which fades by _Alpha as the icon is lifted.

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv0;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Alpha;

void main() {
    fragColor = texture(_MainTex, vUv) * vec4(1.0, 1.0, 1.0, _Alpha);
}
#endif
