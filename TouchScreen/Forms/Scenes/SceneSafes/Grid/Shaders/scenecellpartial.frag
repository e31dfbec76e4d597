uniform sampler2D sceneSafeTexturePartial;

void main()
{
    gl_FragColor = texture2D(sceneSafeTexturePartial, gl_PointCoord);
}
