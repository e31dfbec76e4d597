uniform sampler2D sceneSafeTextureOn;

void main()
{
    gl_FragColor = texture2D(sceneSafeTextureOn, gl_PointCoord);
}
