// A sprite that rocks about its pivot. "_PlantTime" goes round from 0 to 2 pi; the sign of "_VFace" says which way the
// first swing goes.
varying vec2 vUv;

#ifdef VERTEX
uniform float _PlantTime;
uniform float _SwayAngle;
uniform float _SwayPhase;
uniform float _VFace;

void main() {
    float time = _PlantTime + _SwayPhase;
    float angle = _VFace * _SwayAngle * (sin(time) + 0.25 * sin(2.0 * time + _SwayPhase));
    vec2 turned = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * aPosition.xy;
    vUv = aUv0;
    gl_Position = uMvp * vec4(turned, aPosition.z, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() {
    fragColor = SharpTexture(_MainTex, vUv);
}
#endif
