/* A small program whose keys are built in, as an old game's are: tables of key values
   initialised in its data, which it prints as it reads them. With "wait" it says "ready" and
   runs until its standard input ends, so that a test can try to write into it meanwhile. */
#include <stdio.h>
#include <string.h>

/* Scan codes, a byte each: Up, Down, Left, Right, Ctrl, Space. */
const unsigned char moveKeys[] = {0xC8, 0xD0, 0xCB, 0xCD, 0x1D, 0x39};

/* Windows virtual keys in 16 bits: W, A, S, D, Shift, Tab. */
const unsigned short menuKeys[] = {0x57, 0x41, 0x53, 0x44, 0x10, 0x09};

/* SDL 2 scancodes (USB usages) in 32 bits: F1, F5, Q, Enter, Esc. */
const unsigned int toolKeys[] = {0x3A, 0x3E, 0x14, 0x28, 0x29};

/* SDL 1.2 keys in records, with other fields around each: J, K, L, I, U, O. */
struct Action {
    unsigned int id;
    unsigned short key;
    unsigned short flags;
    char name[8];
};
const struct Action actions[] = {
    {1, 0x6A, 0x8001, "jump"}, {2, 0x6B, 0x8002, "kick"}, {3, 0x6C, 0x8003, "look"},
    {4, 0x69, 0x8004, "item"}, {5, 0x75, 0x8005, "use"},  {6, 0x6F, 0x8006, "open"},
};

#define COUNT(table) (sizeof(table) / sizeof((table)[0]))

int main(int argc, char** argv)
{
    size_t i;
    printf("moves:");
    for (i = 0; i < COUNT(moveKeys); ++i) {
        printf(" %02X", (unsigned)moveKeys[i]);
    }
    printf("\nmenu:");
    for (i = 0; i < COUNT(menuKeys); ++i) {
        printf(" %02X", (unsigned)menuKeys[i]);
    }
    printf("\ntools:");
    for (i = 0; i < COUNT(toolKeys); ++i) {
        printf(" %02X", toolKeys[i]);
    }
    printf("\nactions:");
    for (i = 0; i < COUNT(actions); ++i) {
        printf(" %02X", (unsigned)actions[i].key);
    }
    printf("\n");
    if (argc > 1 && strcmp(argv[1], "wait") == 0) {
        printf("ready\n");
        fflush(stdout);
        while (getchar() != EOF) {
        }
    }
    return 0;
}
