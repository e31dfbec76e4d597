uniform sampler2D sceneSafeTextureOff;

void main()
{
    gl_FragColor = texture2D(sceneSafeTextureOff, gl_PointCoord);
}
