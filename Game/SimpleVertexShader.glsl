// Sprite vertex shader: places the unit quad with the object's
// world-view-projection matrix and maps its texture coordinates onto one cell
// of the sprite sheet (cells counted row-major from the top-left).
#version 330 core

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inTexCoord;
layout(location = 3) in vec4 inColour;

layout(std140) uniform ObjectConstants {
    mat4 world;
    mat4 worldInverseTranspose;
    mat4 worldViewProjection;
    uint sheetCols;
    uint sheetRows;
    int frame;
};

out vec2 texCoord;

void main() {
    gl_Position = worldViewProjection * vec4(inPosition, 1.0);
    // An unlisted texture has a 0 x 0 sheet: treat it as one cell.
    int cols = max(int(sheetCols), 1);
    int rows = max(int(sheetRows), 1);
    int cell = max(frame, 0);
    vec2 cellOrigin = vec2(float(cell % cols), float(cell / cols));
    texCoord = (cellOrigin + inTexCoord) / vec2(float(cols), float(rows));
}
