// The launcher's resources, laid out by hand so that its icon image lands at
// the fixed place of the launcher block: the linker keeps a single input
// resource section as it is, while resources from windres get their data
// aligned to 8 bytes, which 8372 is not. The section starts at file offset
// 8192 (the padding below fills the file up to it), so the image at 180 is
// at 8372, preceded by two zero bytes and followed by the icon's group
// entry; the file ends with the section at 9216. check_launcher.py checks
// all of it after the link.
    .section .rsrc,"dr"
    .p2align 2
root:
    .long 0, 0
    .short 0, 0, 0, 2
    .long 3, 0x80000000 + (icon_type - root)      // RT_ICON
    .long 14, 0x80000000 + (group_type - root)    // RT_GROUP_ICON
icon_type:
    .long 0, 0
    .short 0, 0, 0, 1
    .long 1, 0x80000000 + (icon_language - root)
group_type:
    .long 0, 0
    .short 0, 0, 0, 1
    .long 1, 0x80000000 + (group_language - root)
icon_language:
    .long 0, 0
    .short 0, 0, 0, 1
    .long 0x409, icon_entry - root
group_language:
    .long 0, 0
    .short 0, 0, 0, 1
    .long 0x409, group_entry - root
icon_entry:
    .rva icon_image
    .long 744, 0, 0
group_entry:
    .rva group_directory
    .long 20, 0, 0
    .space 180 - (. - root)          // zeros up to the image
icon_image:
    // The image of the 766-byte icon file: what a chosen icon replaces.
    .incbin KV_LAUNCHER_ICON, 22, 744
group_directory:
    .short 0, 1, 1                   // reserved, type icon, one image
    .byte 32, 32, 16, 0              // 32 x 32, 16 colours
    .short 1, 4                      // planes, bits per pixel
    .long 744
    .short 1                         // the RT_ICON resource's id

    // Fills the file up to the resource section. Each section before it
    // takes one 512-byte block.
    .section .pad,"dr"
    .space 5632
