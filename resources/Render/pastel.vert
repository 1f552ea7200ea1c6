VARYING vec3 paint;

void MAIN()
{
    // Vertex colours are authored as they look on screen; light adds up in linear space.
    paint = mix(pow(COLOR.rgb, vec3(2.2)), vec3(1.0), plain);
    VERTEX += NORMAL * swell;
}
