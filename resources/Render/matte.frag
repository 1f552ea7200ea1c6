VARYING vec3 shade;

void MAIN()
{
    FRAGCOLOR = vec4(shade, tint.a);
}
