// A patch of vertex colour with rounded corners. The second UV is the way from its middle and the third is half its
// size, both in millimetres.

varying vec4 vColor;
varying vec2 vFromMiddle;
varying vec2 vHalfSize;

#ifdef VERTEX
void main() {
    vColor = aColor;
    vFromMiddle = aUv1;
    vHalfSize = aUv2;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
const float kGap = 2.0;
const float kCorner = 10.0;

void main() {
    vec2 beyond = abs(vFromMiddle) - vHalfSize + kGap + kCorner;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - kCorner;
    float pixel = length(vec2(dFdx(vFromMiddle.y), dFdy(vFromMiddle.y)));
    // A darker rim makes it a pan of paint, and keeps white apart from the cream around it.
    float rim = mix(1.0, 0.86, smoothstep(-6.0, 0.0, outside));
    fragColor = vec4(vColor.rgb * rim, clamp(0.5 - outside / pixel, 0.0, 1.0));
}
#endif
