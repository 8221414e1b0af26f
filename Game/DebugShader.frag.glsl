// Debug-shape pixel shader: the vertex colour as it is.
#version 330 core

in vec4 vertexColour;

out vec4 outColour;

void main() {
    outColour = vertexColour;
}
