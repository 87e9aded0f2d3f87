// Foam and lather, which quiver.
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
uniform float _WobbleStrength;

void main() {
    vec4 position = vec4(aPosition.xyz, 1.0);
    position.xy += 2.0 * _WobbleStrength * sin(position.yx * 23.0);
    vUv = aUv0;
    vColor = aColor;
    gl_Position = uMvp * position;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
}
#endif
