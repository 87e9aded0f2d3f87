// One round touch of a brush, which fades over the outer _Softness of its radius. With MIRRORED it lands on the other
// side of the face, and with CARRIED_COLOR it has the colour that its particle has picked up.

varying vec2 vFromCentre;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vFromCentre = aUv0 * 2.0 - 1.0;
#ifdef CARRIED_COLOR
    vColor = vec4(aUv1, aUv2.x, aUv2.y * aColor.a);
#else
    vColor = aColor;
#endif
    gl_Position = uMvp * vec4(aPosition, 1.0);
#ifdef MIRRORED
    gl_Position.x = -gl_Position.x;
#endif
}
#endif

#ifdef FRAGMENT
uniform float _Softness;

void main() {
    float fade = max(_Softness, 2.0 * fwidth(vFromCentre.x));
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(1.0 - fade, 1.0, length(vFromCentre))));
}
#endif
