// Debug-shape vertex shader: red outlines placed by the shape's
// world-view-projection matrix.
#version 330 core

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inColour;

layout(std140) uniform ObjectConstants {
    mat4 world;
    mat4 worldInverseTranspose;
    mat4 worldViewProjection;
    uint sheetCols;
    uint sheetRows;
    int frame;
};

out vec4 vertexColour;

void main() {
    gl_Position = worldViewProjection * vec4(inPosition, 1.0);
    vertexColour = inColour;
}
