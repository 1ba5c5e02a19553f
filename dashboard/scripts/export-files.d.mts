/** Every regular file under `root` as its key ("/" + path with "/" separators), sorted. */
export function exportFiles(root: string): string[];
