#pragma once

// The one way into OpenGL for the front end: the ES 3.0 entry points, which Mesa's libGLESv2 also
// serves for a desktop 3.3 core context.
#include <GLES3/gl3.h>

// Which kind of context the window got; shaders are written once and take their first line from it.
enum class GlApi { Es30, Core33 };

// "#version 300 es" or "#version 330 core", with the precision line ES needs.
const char* ShaderHeader(GlApi api);
