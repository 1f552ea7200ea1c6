// Pastel's light, worked out once a corner instead of at every pixel: the sky and the ground, a faint rim, two lights
// that wrap round a form, and a faint sheen.
VARYING vec3 shade;

float Wrapped(vec3 normal, vec3 toLight)
{
    return clamp((dot(normal, toLight) + 0.25) / 1.25, 0.0, 1.0);
}

// The sun's highlight, its powers taken by squaring as Pastel does.
float Highlight(vec3 normal, vec3 toLight, vec3 toEye)
{
    float facing = max(dot(normal, normalize(toLight + toEye)), 0.0);
    float facing2 = facing * facing;
    float facing4 = facing2 * facing2;
    float facing8 = facing4 * facing4;
    float facing16 = facing8 * facing8;
    float facing64 = facing16 * facing16 * facing16 * facing16;
    return 0.9 * facing64 * facing16 + 0.15 * facing8;
}

// As the view's linear tone mapping leaves a pixel lit by Qt.
vec3 OnScreen(vec3 linear)
{
    vec3 s1 = sqrt(linear);
    vec3 s2 = sqrt(s1);
    vec3 s3 = sqrt(s2);
    return 0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * s3;
}

void MAIN()
{
    vec3 colour = mix(pow(COLOR.rgb, vec3(2.2)), vec3(1.0), plain) * tint.rgb * pow(tint.a, 2.2);
    VERTEX += NORMAL * swell;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);

    vec3 normal = normalize(NORMAL_MATRIX * NORMAL);
    vec3 toEye = normalize(CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz);
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float rim = edge * edge * edge;
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.25 * rim);
    vec3 diffuse = sunLight * Wrapped(normal, towardSun) + fillLight * Wrapped(normal, towardFill);
    vec3 specular = sunLight * Highlight(normal, towardSun, toEye) + fillLight * Highlight(normal, towardFill, toEye);
    vec3 emissive = colour * mix(ambient, vec3(1.0), glow) + skyLight.rgb * gloss * (0.06 + 0.5 * rim);
    shade = OnScreen(colour * (1.0 - glow) * diffuse + gloss * specular + emissive);
}
