// The reels' symbols while they turn: the picture smeared along the step, a few texels each way, lighter at the ends.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
// One texel of blur along each axis; the reels move downward, so the vertical smear is longer.
uniform vec2 blurSize;
uniform vec4 substract;

void main() {
    vec2 step = vec2(blurSize.x * 0.5, blurSize.y * 2.0);
    vec4 sum = texture2D(u_texture, v_texCoord) * 0.24;
    sum += texture2D(u_texture, v_texCoord + step) * 0.16;
    sum += texture2D(u_texture, v_texCoord - step) * 0.16;
    sum += texture2D(u_texture, v_texCoord + step * 2.0) * 0.12;
    sum += texture2D(u_texture, v_texCoord - step * 2.0) * 0.12;
    sum += texture2D(u_texture, v_texCoord + step * 3.0) * 0.1;
    sum += texture2D(u_texture, v_texCoord - step * 3.0) * 0.1;
    gl_FragColor = (sum - substract) * v_color;
}
