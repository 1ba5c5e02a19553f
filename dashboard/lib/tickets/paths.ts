// The ticket reads' paths, which are also their cache keys.
import { DASHBOARD_API as D, seg } from '../api/paths';

export const TICKETS_PATH = `${D}/tickets`;

export const ticketPath = (id: string) => `${TICKETS_PATH}/${seg(id)}`;
