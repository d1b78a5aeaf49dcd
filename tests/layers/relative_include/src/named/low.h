/*
 * Defines Low inline to return 1 in every file that includes this header.
 */
#pragma once
inline int Low() { return 1; }
