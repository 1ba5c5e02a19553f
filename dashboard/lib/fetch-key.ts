// The keyed-fetch cache's reader: a cache key is the request path, query included, read through the API client.
import { apiFetch } from './api';

export const fetchKey = <T = unknown>(key: string): Promise<T> => apiFetch<T>(key);
