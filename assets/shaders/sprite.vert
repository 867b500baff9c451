// Shared by every material whose shader has no .vert of its own. The preamble (#version 330 core
// or #version 300 es) is put in front by the renderer.
uniform vec4 u_view;  // world units to clip space: xy scale, zw offset

in vec2 a_position;   // world units
in vec2 a_uv;         // v = 0 at the top of the picture
in vec4 a_color;      // the renderer's colour, straight alpha

out vec2 v_uv;
out vec4 v_color;

void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0);
}
