// A flip-card half: the picture comes from the material's _CardTex, not from the sprite, so one
// blank half (which gives the size) shows any digit that the card's material names.
uniform sampler2D _CardTex;

in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
  fragColor = texture(_CardTex, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);
}
