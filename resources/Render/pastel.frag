// Matte and soft: light from sky and ground, lamps that wrap round a form, and a faint rim. A glossy paint adds the
// sun's highlight and the sky's sheen where the surface turns away.
VARYING vec3 paint;

void MAIN()
{
    // Tinted and premultiplied at the corners.
    vec3 colour = paint;
    vec3 normal = normalize(NORMAL);
    float edge = 1.0 - clamp(dot(normal, VIEW_VECTOR), 0.0, 1.0);
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.25 * edge * edge * edge);

    BASE_COLOR = vec4(colour * (1.0 - glow), tint.a);
    EMISSIVE_COLOR = colour * mix(ambient, vec3(1.0), glow) + skyLight.rgb * gloss * (0.06 + 0.5 * edge * edge * edge);
    SPECULAR_AMOUNT = 0.0;
    ROUGHNESS = 1.0;
    METALNESS = 0.0;
}

float Wrapped(vec3 normal, vec3 toLight)
{
    return clamp((dot(normal, toLight) + 0.25) / 1.25, 0.0, 1.0);
}

void DIRECTIONAL_LIGHT()
{
    DIFFUSE += BASE_COLOR.rgb * LIGHT_COLOR * SHADOW_CONTRIB * Wrapped(normalize(NORMAL), TO_LIGHT_DIR);
}

void POINT_LIGHT()
{
    DIFFUSE += BASE_COLOR.rgb * LIGHT_COLOR * LIGHT_ATTENUATION * Wrapped(normalize(NORMAL), TO_LIGHT_DIR);
}

void SPECULAR_LIGHT()
{
    vec3 normal = normalize(NORMAL);
    float facing = max(dot(normal, normalize(TO_LIGHT_DIR + VIEW_VECTOR)), 0.0);
    // The powers 8 and 80 by squaring: a software renderer's general power costs far more, at every pixel.
    float facing2 = facing * facing;
    float facing4 = facing2 * facing2;
    float facing8 = facing4 * facing4;
    float facing16 = facing8 * facing8;
    float facing64 = facing16 * facing16 * facing16 * facing16;
    SPECULAR += LIGHT_COLOR * SHADOW_CONTRIB * gloss * (0.9 * facing64 * facing16 + 0.15 * facing8);
}
