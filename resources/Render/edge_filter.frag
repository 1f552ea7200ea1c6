// Smooths the finished picture's edges: where the brightness steps sharply, a pixel is blended with its neighbours
// along the edge, never across it, so that a slanted line loses its stairs and flat colour stays crisp. A software
// renderer pays for every read of every pixel, and most for one that blends four pixels: the edge is found from the
// pixel and its four nearest neighbours, read as they are, and only the two reaches along it blend.
float Brightness(vec4 colour)
{
    return dot(colour.rgb, vec3(0.299, 0.587, 0.114));
}

void MAIN()
{
    vec2 pixel = 1.0 / INPUT_SIZE;
    ivec2 at = ivec2(INPUT_UV * INPUT_SIZE);
    ivec2 last = ivec2(INPUT_SIZE) - 1;
    vec4 centre = texelFetch(INPUT, at, 0);
    vec4 up = texelFetch(INPUT, clamp(at + ivec2(0, -1), ivec2(0), last), 0);
    vec4 down = texelFetch(INPUT, clamp(at + ivec2(0, 1), ivec2(0), last), 0);
    vec4 left = texelFetch(INPUT, clamp(at + ivec2(-1, 0), ivec2(0), last), 0);
    vec4 right = texelFetch(INPUT, clamp(at + ivec2(1, 0), ivec2(0), last), 0);
    float n = Brightness(up);
    float s = Brightness(down);
    float w = Brightness(left);
    float e = Brightness(right);
    float middle = Brightness(centre);
    float low = min(middle, min(min(n, s), min(w, e)));
    float high = max(middle, max(max(n, s), max(w, e)));
    // The change is steepest across the edge; the blend runs at right angles to it, a few pixels at most.
    vec2 along = 2.0 * vec2(s - n, w - e);
    float damping = max((n + s + w + e) * 0.03, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), vec2(-4.0), vec2(4.0)) * pixel;
    vec4 wide =
        0.5 * centre + 0.25 * (texture(INPUT, INPUT_UV - along * 0.5) + texture(INPUT, INPUT_UV + along * 0.5));
    // Reaching past the edge's two sides brings in a colour that belongs to neither: then the blend is held within
    // the colours round the pixel.
    float reach = Brightness(wide);
    vec4 nearest = min(centre, min(min(up, down), min(left, right)));
    vec4 farthest = max(centre, max(max(up, down), max(left, right)));
    vec4 held = reach < low || reach > high ? clamp(wide, nearest, farthest) : wide;
    // Soft shading and small steps are no edge.
    FRAGCOLOR = high - low < max(0.03, high * 0.063) ? centre : held;
}
