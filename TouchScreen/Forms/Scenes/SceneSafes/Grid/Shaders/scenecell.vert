attribute vec3 cellPosition;
uniform float zoom;

void main()
{
    gl_PointSize = 50.0 * zoom;
    gl_Position = vec4(cellPosition, 1.0);
}
