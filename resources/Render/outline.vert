VARYING vec3 paint;

// The outline is the inside of a slightly swollen copy. It is also set back from the eye, so that it shows round the
// figure but not where one of its parts lies just in front of another: a fringe on the forehead, an ear by the head.
// Writing the position leaves the skinning to this shader, and only figures are outlined.
void MAIN()
{
    // The outline's own colour, tinted and premultiplied as pastel.vert does.
    paint = tint.rgb * pow(tint.a, 2.2);
    VERTEX += NORMAL * swell;

    // Along the ray from the eye a point keeps its place on the screen.
    vec4 eye = VIEW_MATRIX * qt_getSkinMatrix(JOINTS, WEIGHTS) * vec4(VERTEX, 1.0);
    eye.xyz *= 1.0 + recede / max(length(eye.xyz), 0.001);
    POSITION = PROJECTION_MATRIX * eye;
}
