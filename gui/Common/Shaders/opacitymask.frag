#version 440
// The source kept where the mask covers it (or, inverted, where it does
// not): each pixel scaled by the mask's alpha there.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // 0 keeps the covered part, 1 the uncovered part.
    float inversion;
};

layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D maskSource;

void main()
{
    float cover = texture(maskSource, qt_TexCoord0).a;
    cover = mix(cover, 1.0 - cover, inversion);
    fragColor = texture(source, qt_TexCoord0) * (cover * qt_Opacity);
}
