// The SDL2 backend comes here.
