// Writes the seven sound files of the game into the folder given.
// Placeholder: the sounds are not composed yet.
int main() { return 0; }
