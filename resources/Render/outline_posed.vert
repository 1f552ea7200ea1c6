VARYING vec3 paint;

// The outline of a figure whose bones the processor has already bent: the same swollen copy, set back from the eye as
// outline.vert sets it, from corners that stand where the figure stands.
void MAIN()
{
    paint = tint.rgb * pow(tint.a, 2.2);
    VERTEX += NORMAL * swell;

    vec4 eye = VIEW_MATRIX * MODEL_MATRIX * vec4(VERTEX, 1.0);
    eye.xyz *= 1.0 + recede / max(length(eye.xyz), 0.001);
    POSITION = PROJECTION_MATRIX * eye;
}
