// Smooths the finished picture's edges: where the brightness steps sharply, a pixel is blended with its neighbours
// along the edge, never across it, so that a slanted line loses its stairs and flat colour stays crisp. A software
// renderer pays for every read of every pixel, about a tenth of the filter's time each, so the picture is read seven
// times a pixel: its centre, four corners that find the edge, and two reaches along it.
float Brightness(vec4 colour)
{
    return dot(colour.rgb, vec3(0.299, 0.587, 0.114));
}

void MAIN()
{
    vec2 pixel = 1.0 / INPUT_SIZE;
    vec4 centre = texture(INPUT, INPUT_UV);
    // A sample at a pixel's corner falls between four pixels and so is their average.
    vec4 cornerNW = texture(INPUT, INPUT_UV + vec2(-0.5, -0.5) * pixel);
    vec4 cornerNE = texture(INPUT, INPUT_UV + vec2(0.5, -0.5) * pixel);
    vec4 cornerSW = texture(INPUT, INPUT_UV + vec2(-0.5, 0.5) * pixel);
    vec4 cornerSE = texture(INPUT, INPUT_UV + vec2(0.5, 0.5) * pixel);
    float nw = Brightness(cornerNW);
    float ne = Brightness(cornerNE);
    float sw = Brightness(cornerSW);
    float se = Brightness(cornerSE);
    float middle = Brightness(centre);
    float low = min(middle, min(min(nw, ne), min(sw, se)));
    float high = max(middle, max(max(nw, ne), max(sw, se)));
    // The change is steepest across the edge; the blend runs at right angles to it, a few pixels at most.
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float damping = max((nw + ne + sw + se) * 0.03, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), vec2(-4.0), vec2(4.0)) * pixel;
    vec4 wide =
        0.5 * centre + 0.25 * (texture(INPUT, INPUT_UV - along * 0.5) + texture(INPUT, INPUT_UV + along * 0.5));
    // Reaching past the edge's two sides brings in a colour that belongs to neither: then the blend is held within
    // the colours round the pixel.
    float reach = Brightness(wide);
    vec4 nearest = min(centre, min(min(cornerNW, cornerNE), min(cornerSW, cornerSE)));
    vec4 farthest = max(centre, max(max(cornerNW, cornerNE), max(cornerSW, cornerSE)));
    vec4 held = reach < low || reach > high ? clamp(wide, nearest, farthest) : wide;
    // Soft shading and small steps are no edge.
    FRAGCOLOR = high - low < max(0.03, high * 0.063) ? centre : held;
}
