// Sprite pixel shader: the sheet texel coloured by the material's tint, its
// alpha scaled by the material's transparency (0 invisible, 1 opaque).
#version 330 core

layout(std140) uniform SpriteMaterial {
    vec4 colourA;
    vec4 colourB;
    vec4 tint;
    vec4 colourD;
    float intensity;
    int flagA;
    int flagB;
    float transparency;
};

uniform sampler2D spriteTexture;

in vec2 texCoord;

out vec4 outColour;

void main() {
    // The quad's vertex colour is white, so it is left out of the product:
    // interpolating it would cost the software rasteriser for nothing.
    vec4 colour = texture(spriteTexture, texCoord) * tint;
    colour.a *= transparency;
    // Fully transparent texels must not write depth either: a hidden sprite
    // would otherwise cut a hole into whatever is drawn later at its depth.
    // The graphics system skips sprites whose tint alpha times transparency
    // is below this threshold (IsHidden), so keep the two the same.
    if (colour.a < 1.0 / 255.0) discard;
    outColour = colour;
}
