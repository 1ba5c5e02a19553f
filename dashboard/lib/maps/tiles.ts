// The raster tiles under every map, from the tile service named in the deployment settings.

/** The tile address pattern on the tile domain: zoom, x and y of a PNG, on the service's subdomains. */
export function tileUrlTemplate(tileDomain: string): string {
  return `https://{s}.${tileDomain}/{z}/{x}/{y}.png`;
}

export const TILE_SUBDOMAINS = ['a', 'b', 'c'];

export const TILE_ATTRIBUTION =
  '&copy; <a href="https://www.openstreetmap.org/copyright" target="_blank" rel="noopener noreferrer">OpenStreetMap</a> contributors';
