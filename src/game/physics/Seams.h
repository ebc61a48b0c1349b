#pragma once

class b2Contact;

/// For the pre-solve of a round foot, head or ball that touches a ground. Where two grounds make one surface, Box2D
/// still sees their corners, and would bump whatever slides across. This turns such a contact to face as the surface
/// does. Corners that really stick out, and contacts of other shapes, stay as they are.
void smoothSeam(b2Contact* contact);
