#version 440
// Smooths the finished picture's edges as the window draws it: where the brightness steps sharply, a pixel is blended
// with its neighbours along the edge, never across it, so that a slanted line loses its stairs and flat colour stays
// crisp. A software renderer pays for every read of every pixel: the edge is found from the pixel and its four nearest
// neighbours, read as they are, and only the two reaches along it blend four each.
// Drawn in the place of the picture itself, it costs no pass of its own.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    // 1 where the renderer keeps a picture with its first row at the bottom, as OpenGL does.
    float upsideDown;
};
layout(binding = 1) uniform sampler2D picture;

float Brightness(vec4 colour)
{
    return dot(colour.rgb, vec3(0.299, 0.587, 0.114));
}

// The window hands the view's picture over to be read pixel by pixel, so a point between pixels is blended here.
vec4 Between(vec2 point, ivec2 last)
{
    vec2 texel = point * size - 0.5;
    vec2 corner = floor(texel);
    vec2 share = texel - corner;
    ivec2 at = ivec2(corner);
    vec4 a = texelFetch(picture, clamp(at, ivec2(0), last), 0);
    vec4 b = texelFetch(picture, clamp(at + ivec2(1, 0), ivec2(0), last), 0);
    vec4 c = texelFetch(picture, clamp(at + ivec2(0, 1), ivec2(0), last), 0);
    vec4 d = texelFetch(picture, clamp(at + ivec2(1, 1), ivec2(0), last), 0);
    return mix(mix(a, b, share.x), mix(c, d, share.x), share.y);
}

void main()
{
    vec2 uv = vec2(qt_TexCoord0.x, mix(qt_TexCoord0.y, 1.0 - qt_TexCoord0.y, upsideDown));
    vec2 pixel = 1.0 / size;
    ivec2 last = ivec2(size) - 1;
    ivec2 at = clamp(ivec2(uv * size), ivec2(0), last);
    vec4 centre = texelFetch(picture, at, 0);
    vec4 up = texelFetch(picture, clamp(at + ivec2(0, -1), ivec2(0), last), 0);
    vec4 down = texelFetch(picture, clamp(at + ivec2(0, 1), ivec2(0), last), 0);
    vec4 left = texelFetch(picture, clamp(at + ivec2(-1, 0), ivec2(0), last), 0);
    vec4 right = texelFetch(picture, clamp(at + ivec2(1, 0), ivec2(0), last), 0);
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
    vec4 wide = 0.5 * centre +
                0.25 * (Between(uv - along * 0.5, last) + Between(uv + along * 0.5, last));
    // Reaching past the edge's two sides brings in a colour that belongs to neither: then the blend is held within
    // the colours round the pixel.
    float reach = Brightness(wide);
    vec4 nearest = min(centre, min(min(up, down), min(left, right)));
    vec4 farthest = max(centre, max(max(up, down), max(left, right)));
    vec4 held = reach < low || reach > high ? clamp(wide, nearest, farthest) : wide;
    // Soft shading and small steps are no edge.
    fragColor = (high - low < max(0.03, high * 0.063) ? centre : held) * qt_Opacity;
}
