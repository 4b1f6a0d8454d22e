// Disabled pictures: the texture's luminance, keeping the vertex colour's opacity.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    // Rec. 601 weights; the texel is premultiplied, so grey stays within its alpha.
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(grey), texel.a);
}
