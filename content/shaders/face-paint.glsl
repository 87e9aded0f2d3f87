// The two painted layers of a face, for the skin shader's fragment stage:
//
//     vec4 paint = FacePaint(headUv);
//     color = color * (1.0 - paint.a) + paint.rgb;
//
// A layer that is not bound is transparent. The stroke textures are read only while the paint engine has set
// LIVE_MAKEUP or LIVE_STUBBLE, which it does for as long as a stroke is open on that layer.

#include "shaders/stroke-merge"

uniform sampler2D _MakeUpTargetTexture;
uniform sampler2D _MakeUpBrushTexture;
uniform sampler2D _MakeUpWipeTexture;
uniform sampler2D _StubbleTargetTexture;
uniform sampler2D _StubbleBrushTexture;
uniform sampler2D _StubbleWipeTexture;

// Premultiplied, with make-up on top of stubble.
vec4 FacePaint(vec2 uv) {
    vec4 stubble = Premultiplied(texture(_StubbleTargetTexture, uv));
    vec4 makeUp = Premultiplied(texture(_MakeUpTargetTexture, uv));
#ifdef LIVE_STUBBLE
    stubble = MergeStroke(stubble, texture(_StubbleBrushTexture, uv), texture(_StubbleWipeTexture, uv).a);
#endif
#ifdef LIVE_MAKEUP
    makeUp = MergeStroke(makeUp, texture(_MakeUpBrushTexture, uv), texture(_MakeUpWipeTexture, uv).a);
#endif
    return Over(makeUp, stubble);
}
