// A polaroid that has not developed yet.
#ifdef VERTEX
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
#else
uniform vec4 _Color;
uniform float _Alpha;

void main() {
    fragColor = vec4(_Color.rgb, _Alpha);
}
#endif
