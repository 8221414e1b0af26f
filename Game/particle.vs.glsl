#version 330 core
// Particle vertices arrive in world space as finished quads; only the camera
// transforms them.
layout(std140) uniform ParticleMatrices {
    mat4 world;
    mat4 view;
    mat4 projection;
};

// Locations match the particle system's vertex array.
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inTexCoord;
layout(location = 2) in vec4 inColour;

out vec2 texCoord;
out vec4 colour;

void main() {
    gl_Position = projection * view * world * vec4(inPosition, 1.0);
    texCoord = inTexCoord;
    colour = inColour;
}
