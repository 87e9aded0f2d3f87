// The sheet that covers the screen, whatever its shape. With HOLE, the shape that is cut out of that sheet: it marks
// the stencil, and paints its own soft rim in the sheet's colour so that the cut is smooth.
uniform vec4 _Color;
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv0.xy;
#ifdef HOLE
    gl_Position = uMvp * vec4(aPosition.xyz, 1.0);
#else
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
#endif
}
#endif

#ifdef FRAGMENT
#ifdef HOLE
uniform sampler2D _MainTex;

void main() {
    float open = texture(_MainTex, vUv).a;
    if (open < 0.01) discard;
    fragColor = vec4(_Color.rgb, 1.0 - open);
}
#else
void main() {
    fragColor = clamp(_Color, 0.0, 1.0);
}
#endif
#endif
