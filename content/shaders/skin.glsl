// Colours a character's skin from its palette. The picture holds no colour: red is tone, green blush and blue lips
// (docs/characters.md). With PAINTED, the face layers lie on top.

varying vec2 vFaceUv;
varying vec2 vPictureUv;

#ifdef VERTEX
void main() {
    vFaceUv = aUv0.xy;
    vPictureUv = aUv2.xy;
    gl_Position = uMvp * vec4(aPosition.xyz, 1.0);
}
#endif

#ifdef FRAGMENT
#include "shaders/within-picture"
#ifdef PAINTED
#include "shaders/face-paint"
#endif

uniform sampler2D _MainTex;
uniform vec4 _Tint;
uniform vec4 _SkinColor0;  // base
uniform vec4 _SkinColor1;  // shade
uniform vec4 _SkinColor2;  // ink
uniform vec4 _SkinColor3;  // light
uniform vec4 _SkinColor4;  // blush
uniform vec4 _SkinColor5;  // lip
uniform vec4 _SkinColor6;  // lip shade
uniform vec4 _SkinColor7;  // lip light

vec3 Palette(vec3 code) {
    float light = clamp(code.r * 2.0 - 1.0, 0.0, 1.0);
    vec3 skin = mix(_SkinColor2.rgb, _SkinColor1.rgb, min(code.r * 4.0, 1.0));
    skin = mix(skin, _SkinColor0.rgb, clamp(code.r * 4.0 - 1.0, 0.0, 1.0));
    skin = mix(skin, _SkinColor3.rgb, light);
    vec3 lip = mix(mix(_SkinColor6.rgb, _SkinColor5.rgb, min(code.r * 2.0, 1.0)), _SkinColor7.rgb, light);
    return mix(mix(skin, _SkinColor4.rgb, code.g), lip, code.b);
}

void main() {
    vec4 picture = SharpTexture(_MainTex, vPictureUv);
    picture.a *= WithinPicture(vPictureUv);
    vec3 color = Palette(picture.rgb);
#ifdef PAINTED
    // Paint takes the shading of the form under it, and spares the ink of the lash line.
    vec4 paint = FacePaint(vFaceUv) * smoothstep(0.04, 0.14, picture.r);
    color = color * (1.0 - paint.a) + paint.rgb * min(0.55 + 0.9 * picture.r, 1.1);
#endif
    // What is clear must leave depth and stencil alone.
    if (picture.a < 0.02) discard;
    fragColor = vec4(color, picture.a) * _Tint;
}
#endif
