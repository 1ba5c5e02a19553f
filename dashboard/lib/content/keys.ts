// The keyed-fetch cache keys the website sections read.
import { DASHBOARD_API as D } from '../api/paths';

export const WIDGET_REVIEWS_KEY = `${D}/content/reviews`;
export const REVIEWS_INBOX_KEY = `${D}/reviews/inbox`;
export const WORDPRESS_LINK_KEY = `${D}/content/website/wordpress`;
