#version 330 core
// A particle is its cell of the particle sheet tinted by its colour and faded
// by its alpha.
uniform sampler2D sheet;

in vec2 texCoord;
in vec4 colour;

out vec4 fragColour;

void main() {
    fragColour = texture(sheet, texCoord) * colour;
}
