// Which chosen images the builder keeps: images of at most 400 KB, and at most four job photos.

import { MAX_PHOTOS } from './draft';

export const MAX_IMAGE_BYTES = 400_000;
export const LOGO_REFUSED = 'Logo must be an image under 400 KB.';
export const PHOTOS_REFUSED = 'Photos must be images under 400 KB each.';

export interface ChosenFile {
  readonly type: string;
  readonly size: number;
}

export function isAcceptedImage(file: ChosenFile): boolean {
  return file.type.startsWith('image/') && file.size <= MAX_IMAGE_BYTES;
}

/** The photos worth reading: only the first four chosen are looked at, and of those only the accepted ones. */
export function photosToRead<T extends ChosenFile>(files: readonly T[]): T[] {
  return files.slice(0, MAX_PHOTOS).filter(isAcceptedImage);
}
