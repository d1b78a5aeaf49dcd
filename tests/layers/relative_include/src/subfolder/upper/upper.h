/*
 * Upper is inline and returns 3, so subfolder's Low comes to 1.
 */
#pragma once
inline int Upper() { return 3; }
