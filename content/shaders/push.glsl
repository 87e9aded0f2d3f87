// Metres along the line of sight, negative towards the viewer: it changes what hides a thing, but not where it is seen.
uniform float _PushZ;

vec4 Pushed(vec3 world) {
    vec4 place = uViewProjection * vec4(world, 1.0);
    vec4 pushed = uViewProjection * vec4(world + normalize(world - uCameraPosition) * _PushZ, 1.0);
    place.z = pushed.z / pushed.w * place.w;
    return place;
}
