attribute vec3 cellPosition;
attribute float vertexOpacity;
attribute vec3 vertexPosition;
attribute vec2 vertexTexCoord;
uniform float zoom;
varying vec2 texCoord;
varying float opacity;

void main()
{
    texCoord = vertexTexCoord;
    opacity = vertexOpacity;
    gl_Position = vec4(cellPosition + vertexPosition, 1.0);
}
