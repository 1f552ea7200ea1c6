VARYING vec3 paint;

void MAIN()
{
    // Vertex colours are authored as they look on screen; light adds up in linear space. The tint is one for the whole
    // mesh, so it is applied here, at the corners, instead of at every pixel: premultiplied by its opacity, as the
    // window expects of a picture, with the power undoing the tone mapping that follows.
    paint = mix(pow(COLOR.rgb, vec3(2.2)), vec3(1.0), plain) * tint.rgb * pow(tint.a, 2.2);
    VERTEX += NORMAL * swell;
}
